// The shell as a window must not see it.
