#include "app/driver.hpp"

// Arguments and the environment are not looked at.
int main() { return cramer::runProgram(); }
