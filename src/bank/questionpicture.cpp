#include "questionpicture.h"

#include "jpegcodec.h"
#include "picturemap.h"
#include "widgets/imagecontrol.h"

#include <QFile>
#include <QImage>

void PlacePictureControl(ImageControl &image, int id)
{
    if (const std::optional<QPoint> place = PicturePlacement(id))
        image.move(*place);
}

namespace {

// The picture of an id as decoded. The last one is kept: the practice and
// the test page both show the title picture at start, and a question shown
// again shows the same picture.
QImage decodedPicture(int id)
{
    static int lastId = 0;
    static QImage last;
    if (id != lastId || last.isNull()) {
        QFile resource(PictureResourcePath(id));
        last = resource.open(QIODevice::ReadOnly) ? decodeJpeg(resource.readAll()) : QImage();
        lastId = id;
    }
    return last;
}

} // namespace

void DrawPictureResource(ImageControl &image, int id)
{
    image.drawPicture(decodedPicture(id));
}

void DrawQuestionPicture(ImageControl &image, int key)
{
    const int id = PictureResourceId(key);
    PlacePictureControl(image, id);
    DrawPictureResource(image, id);
}
