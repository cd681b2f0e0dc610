#pragma once

// Carries nothing; kept for the code that names it.
class Dispatcher {};
