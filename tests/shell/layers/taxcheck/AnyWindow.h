// The window's own header.
