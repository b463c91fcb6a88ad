/*
 * Gives widgets SVG drawings by accessor instead of by path. Every accessor is generated in
 * glyphs.cpp around a function-local static that load() fills, with the accessor's own name as the
 * file name. The references therefore stay valid while the program runs, and renaming an accessor
 * means renaming its resource too.
 */
#pragma once

class QString;
class SvgIcon;

// The shared named glyphs of the program, each loaded once on first use.
// snippingTool keeps its own colours; every other glyph is grey and tinted.
class Glyphs
{
public:
    // Reads and parses anew on each call, after registering the resources: "plus" becomes
    // ":/qtaux_glyphs_impl/plus.svg". An unreadable or invalid file gives a null icon, which an
    // accessor would then keep.
    static SvgIcon load(const QString& name);

    static const SvgIcon& arrowDown();
    static const SvgIcon& arrowLeft();
    static const SvgIcon& arrowRight();
    static const SvgIcon& arrowUp();
    static const SvgIcon& asterisk();
    static const SvgIcon& browseFiles();
    static const SvgIcon& circleCheckMark();
    static const SvgIcon& copyHyperlink();
    static const SvgIcon& copyImage();
    static const SvgIcon& copySelection();
    static const SvgIcon& copyText();
    static const SvgIcon& crescent();
    static const SvgIcon& cut();
    static const SvgIcon& information();
    static const SvgIcon& openHyperlink();
    static const SvgIcon& paperClip();
    static const SvgIcon& paste();
    static const SvgIcon& plus();
    static const SvgIcon& redo();
    static const SvgIcon& saveFile();
    static const SvgIcon& search();
    static const SvgIcon& selectAll();
    static const SvgIcon& settings();
    static const SvgIcon& snippingTool();
    static const SvgIcon& squareMinus();
    static const SvgIcon& squarePlus();
    static const SvgIcon& sun();
    static const SvgIcon& textEdit();
    static const SvgIcon& threeBarMenu();
    static const SvgIcon& trashCan();
    static const SvgIcon& undo();
    static const SvgIcon& windowClose();
    static const SvgIcon& windowUndock();
};
