// sorabeni-pack: builds the archive chain from a folder of files.
int main() { return 0; }
