#pragma once
// The paper the user's locale prints on, as the system states it.
#include <QPageSize>

// A4, or Letter where the user's locale uses Letter.
QPageSize SystemPageSize();
