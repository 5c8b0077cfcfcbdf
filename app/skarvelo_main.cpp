// The game's executable: opens the window and runs the first scene of the build.
#include <cstdio>

int main(int argc, char** argv) {
    std::fprintf(stderr, "Skarvelo: the windowed game arrives with the renderer; nothing to show yet.\n");
    return 0;
}
