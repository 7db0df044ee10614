# Sources of the content cipher.
