#pragma once

// A new year table whose folder does not list it yet.
