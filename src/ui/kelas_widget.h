// The Qt widget classes a form's header names, declared without their
// headers: a form header includes this in place of its own list, and its
// source includes the headers of the classes it uses.
#pragma once

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;
