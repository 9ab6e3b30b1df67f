#pragma once
#include "memory/image.h"

// The image a new installation starts from: factory data, a VFO and a CALL channel at 155 MHz.
const RadioImage& DefaultImage();
