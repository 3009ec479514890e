// The program of a link check (see the root CMakeLists.txt): it only has to link.
int main() { return 0; }
