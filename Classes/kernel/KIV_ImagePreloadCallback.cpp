/*
 * Hands the stored image name and wanted size to ImageBase when the step runs.
 */
#include "KIV_ImagePreloadCallback.h"

#include "KIV_ImageBase.h"

namespace Kiv {

void ImagePreloadCallback::Preload() {
    ImageBase::PreloadImage(name, width, height);
}

}  // namespace Kiv
