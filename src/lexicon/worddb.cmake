# Sources of the word database and its lookups.
