#pragma once

class HttpUtility;

// The HTTP component the login road's requests and tasks run on: the one in the scenes, or, when
// none is there, one made on an object kept across scene loads. Needs an engine; nullptr without.
HttpUtility* LoginHttp();
