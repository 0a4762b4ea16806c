#pragma once
// Everything game code needs of the runtime.
#include "platform/runtime/kind.hpp"
#include "platform/runtime/kit.hpp"
#include "platform/runtime/number.hpp"
#include "platform/runtime/platform.hpp"
#include "platform/runtime/scene.hpp"
