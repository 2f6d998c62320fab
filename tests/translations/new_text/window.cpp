// A text the code has and the .ts file beside it does not.
#include <QObject>

class TForm1 : public QObject {
    Q_OBJECT
    void build()
    {
        save = tr("Save");
        added = tr("AI Randomdeck");
    }
};
