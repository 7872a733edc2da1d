// sorabeni-content: generates the demo content.
int main() { return 0; }
