// Qlan: the game program. Prepares the world, creates the screens and runs the message loop.
int main() { return 0; }
