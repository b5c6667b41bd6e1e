// The kit, which a window links.
