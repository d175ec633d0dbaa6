"""The emoticons, from number 1 on."""
FACES = "😀😄😂😉😎😍😮😅😢😡🤔😴😜😇🤩🥳😱😭😤🤯👍👏🙏💪🔥🎉🏆🍀"
