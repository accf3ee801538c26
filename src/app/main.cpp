#include "platform/application.h"
int main(int argc, char** argv) { TurnierApplication app(argc, argv); return 0; }
