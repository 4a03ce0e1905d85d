// Writes the demo game into a folder: `make_demo DIR`.
#include <exception>
#include <iostream>

#include "demo_game.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_demo DIR\n";
    return 2;
  }
  try {
    demo::WriteDemo(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "make_demo: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
