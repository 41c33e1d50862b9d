#pragma once
// Putting new content in place of a data file in one step; the last step of
// every rewrite of this layer, not meant for the windows.
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/datafile.h"

namespace wv {

// Writes the pieces, in order, to a temporary file beside the data file
// (named after it), flushes it, renames it over the data file and flushes
// the folder.  A data file that is a symbolic link is written through to
// its target; the file keeps its mode and owner.  A data file that may not
// be written (MayWrite) is refused.  Stale temporary files of
// the same data file (left by a program killed mid-rewrite) are removed
// first.  Runs under the caller's exclusive data lock.  On failure the data
// file keeps its old content byte for byte and the user has been told.
RewriteStatus ReplaceContent(const std::string& fileName, const std::vector<std::string_view>& pieces);

// The file a rewrite of the data file replaces: the data file, or the
// target of the link the data file is; false, the cause set, when the link
// cannot be followed.
bool RewriteTarget(const std::string& fileName, std::string& target, std::string& cause);

// Removes the temporary files that rewrites of these files (full paths, as
// RewriteTarget gives them) left when they were cut short.  Runs under the
// caller's exclusive data lock (RemoveStaleTemporaries takes it itself).
void RemoveTemporariesOf(const std::vector<std::string>& targets);

}  // namespace wv
