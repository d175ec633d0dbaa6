"""From sources to the resource tree: scripts declare recipes, the cache holds what recipes made."""
