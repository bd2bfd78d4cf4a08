// SPDX-License-Identifier: GPL-3.0-or-later
// tallyfern-cli: the program's pages without a window.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream(stderr) << "usage: tallyfern-cli page TAG [--tab CAPTION] [--seed S]\n";
    return 2;
}
