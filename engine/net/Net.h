#pragma once
// engine/net: network requests off the main thread, their results on it.
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpWorker.h"
#include "engine/net/NetworkOperation.h"
#include "engine/net/Post.h"
