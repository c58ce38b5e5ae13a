#pragma once

#include <ostream>
#include <span>
#include <string>

// vexmor --sprockets FILE [options]: the front × rear sprocket pairs around a gearing file's
// current pair, with their ratio change, top speed, cruising rpm, chain, hunting tooth and
// speedometer figures, as aligned text or CSV; with a target only the pairs that meet it.
// Options override what the bike's sidecar holds. Returns 1 when the file, its sidecar or
// standard output failed, with the message naming it on `err` (a sidecar that is refused
// still lets the pairs print from the options); 2 for a command line it does not understand,
// typed links that cannot wrap the current sprockets among them; else 0.
int RunSprockets(std::span<const std::string> args, std::ostream& out, std::ostream& err);
