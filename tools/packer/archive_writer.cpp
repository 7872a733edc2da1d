// Archive writer (placeholder until the packer lands).
