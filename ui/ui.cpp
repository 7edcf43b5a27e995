// Anchor for the windows library.
