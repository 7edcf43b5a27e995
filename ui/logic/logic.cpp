// Anchor for the logic library.
