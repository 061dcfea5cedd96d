#include "lib/run.hpp"

int main() {
    return solvane::run();
}
