"""The resource baker and its drawing and sound libraries. See docs/assets.md."""
