// Team roster files.
