// Placeholder replaced with the exercise logic.
#include <iostream>
#include <string>
int attempt(const std::string&, int, const std::string&) { std::cerr << "scande: --attempt not built yet\n"; return 2; }
