// Linked with one layer's whole library and its dependencies: that the
// program links is the check. Running it does nothing.
int main() { return 0; }
