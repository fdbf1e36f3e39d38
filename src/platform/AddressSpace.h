#pragma once

#include <cstddef>

// Whether the process can still reserve `bytes` more of address space (under a cap such as
// `ulimit -v`): a reservation of that size is made and let go at once, touching no memory. For a
// step whose library fails beyond repair where memory runs out (the font configuration library
// loading a font), so that the step is refused with a message while there is still room.
bool HasAddressSpace(std::size_t bytes);
