// The unit that gives each shared precompiled header a target of its own to be built by.
