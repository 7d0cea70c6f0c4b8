// The two registration orders of the operation manager: the classes whose InitOperations run when
// the manager is made, and those re-registered at every Update, each order one table, whole. A class
// of this library names its InitOperations in its row; a class above it (the program's dialogs and
// views) binds its own at start-up by the row's name. A row without one is passed over.
#pragma once

#include <functional>
#include <span>

namespace operation
{

// When a row runs, and with which argument its InitOperations is called.
enum class When
{
    kAlways,
    kProductionNotIp, // Production Mode on and the terminal not remote over IP
    kProduction,      // Production Mode on
    kFieldTechDir,    // the IDB object has a valid field-technician folder
    kTerminalIp,      // the terminal is remote over IP
};

enum class Argument
{
    kNone,
    kZero,
    kOne,
    kProductionFlag, // 1 in Production Mode, else 0
};

using InitFunc = void (*)(int argument);

struct Registrant
{
    const char* className;
    When when;
    Argument argument;
    InitFunc init; // null until the class lands
};

std::span<const Registrant> ConstructionRegistrants();
std::span<const Registrant> UpdateRegistrants();

// What the conditions are read from, once per walk.
struct RegistrationFacts
{
    bool production = false;
    int terminalType = 0;
    bool fieldTechDirValid = false;
};

// The facts as the settings, the terminal type and the IDB object give them now.
RegistrationFacts CurrentFacts();

// Binds `init` to every row of both tables named `rowName` (the class, or "Class::Function" where a
// class has several rows), in place of what the row held: a class that lands replaces its stand-in.
// False, and nothing bound, for a name that no row has. Call before the operation manager is made.
bool BindRegistrant(const char* rowName, InitFunc init);

// Walks a table in order: every row whose condition holds is handed to `visit` with its argument.
void WalkRegistrants(std::span<const Registrant> table, const RegistrationFacts& facts,
                     const std::function<void(const Registrant&, int argument)>& visit);

} // namespace operation
