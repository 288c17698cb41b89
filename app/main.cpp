// Placeholder entry point until the program's options and loop land.
int main() { return 0; }
