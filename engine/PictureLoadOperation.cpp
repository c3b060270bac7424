/*
 * Poll stores what LoadPicture returns and reports completion on its first call, whether or not a
 * file was found.
 */
#include "engine/PictureLoadOperation.h"

#include "engine/Resources.h"

namespace engine {

PictureLoadOperation::PictureLoadOperation(Resources& resources, std::string path)
    : m_resources(resources), m_path(std::move(path)) {}

bool PictureLoadOperation::Poll() {
    m_picture = m_resources.LoadPicture(m_path);
    return true;
}

}  // namespace engine
