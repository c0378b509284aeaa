/*
 * Hands control to executeProgramme, with demarreZoProto as the start routine.
 */
#include "demarrage.h"
#include "programme.h"

int main(int argc, char **argv) { return zo::executeProgramme(argc, argv, QStringLiteral("zoproto"), demarreZoProto); }
