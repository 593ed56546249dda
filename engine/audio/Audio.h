#pragma once
// engine/audio: sound as data. AudioSource components name clips; the AudioSystem service routes
// them to the app's backend (SDL_mixer) and remembers what played, for the state dump.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
