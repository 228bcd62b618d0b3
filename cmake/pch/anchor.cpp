// Anchor of a precompiled header.
