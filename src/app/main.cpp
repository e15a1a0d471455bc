#include "app/options.h"

int main(int argc, char** argv) {
    const auto options = app::ReadOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
}
