"""Prints a shot script of random games on every kind of table. usage: random_shots.py [GAMES [SEED]]"""
import random
import sys

SHOTS_IN_A_GAME = 12
# The command, half the playing length and width, and where the apex of the rack lies.
TABLES = [("pool 3", 30.7, 15.3, 15.4), ("snooker", 466, 232, 195), ("pool 0", 30.1, 15.2, 15.1),
          ("pool 3", 30.7, 15.3, 15.4), ("pool 1", 30.1, 15.2, 15.1), ("pool 2", 30.1, 15.2, 15.1)]


def say(command, *numbers):
    print(command, *(f"{number:.4f}" for number in numbers))


def play(dice, game):
    name, length, width, apex = TABLES[game % len(TABLES)]

    def between(low, high):
        return low + (high - low) * dice.random()  # the one draw that every Python version keeps

    def anywhere():
        return between(-length, length), between(-width, width)

    def near_pocket():
        x, y = (int(between(0, 3)) - 1) * length, width if dice.random() < 0.5 else -width
        return x + between(-0.1, 0.1) * width, y + between(-0.1, 0.1) * width

    print("table", name)
    print("rack", int(between(0, 2**31)))
    say("cue", between(-0.9, -0.6) * length, between(0.1, 0.6) * width)
    say("shot", apex, between(-0.03, 0.03) * width, between(0.5, 1), 0, between(-0.3, 0.3), 0)
    for _ in range(SHOTS_IN_A_GAME - 1):
        say("hand", *anywhere())
        say("hand", *anywhere())
        aim = near_pocket() if dice.random() < 0.3 else anywhere()
        elevation = between(0, 1.5) if dice.random() < 0.3 else 0
        shot = [*aim, between(0, 1), between(-0.7, 0.7), between(-0.7, 0.7), elevation]
        if dice.random() < 0.2:
            print("shot", *(f"{n:.4f}" for n in [*shot, between(1, 1.5), between(1, 1.5)]), int(between(0, 2)))
        else:
            say("shot", *shot)


def main(games=180, seed=1):
    dice = random.Random(seed)
    for game in range(games):
        play(dice, game)


if __name__ == "__main__":
    main(*map(int, sys.argv[1:]))
