"""The drawing library. Scripts reach all of it through baker.art."""
