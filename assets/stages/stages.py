"""The champion stage lists, their ball layouts and the Lua catalogue. See docs/stages.md."""
from baker.art import run_tool, sources

run_tool("pelmora-stages", "write", *sources("*.xml"))
