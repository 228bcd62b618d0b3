// Replaced by the error reporting module.
