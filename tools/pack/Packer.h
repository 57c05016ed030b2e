#pragma once

#include "pack/Step.h"

#include <map>
#include <string>

namespace pack {

// Brings a package up to date. For each step it keeps a stamp in the package: a fingerprint of what the
// step read and the list of what it wrote.
class Packer {
public:
    Packer(std::string sourceFolder, std::string packageFolder);

    // Runs the step unless its stamp still holds, and tells whether it ran.
    bool Update(const Step& step);

private:
    std::string Fingerprint(const Step& step) const;

    std::string m_SourceFolder;
    std::string m_PackageFolder;
    std::map<std::string, std::string> m_Fingerprints;  // of the steps updated so far
};

}  // namespace pack
