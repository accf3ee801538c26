#pragma once
#include "platform/form.h"

#include "platform/file_list_box.h"

class TForm9 : public TForm {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
    TFileListBox* FileListBox1;
};
extern TForm9* Form9;

class TForm12 : public TForm {
    Q_OBJECT
public:
    explicit TForm12(QWidget* parent = nullptr);
    TFileListBox* FileListBox1;
};
extern TForm12* Form12;
