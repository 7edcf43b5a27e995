// Anchor for the toolkit library.
