#!/usr/bin/env python3
"""Writes the demo's two product sheets (one-page PDF files) into demo/Donnees/Photos."""
import os
import sys

FICHES = {
    "P0000401.pdf": "Fiche produit P001 - Ordinateur portable 15 pouces",
    "P0000402.pdf": "Fiche produit P001 - Garantie et entretien",
}


def pdf(texte):
    flux = "BT /F1 18 Tf 72 720 Td (%s) Tj ET" % texte.replace("(", "\\(").replace(")", "\\)")
    objets = [
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length %d >>\nstream\n%s\nendstream" % (len(flux), flux),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    ]
    sortie = b"%PDF-1.4\n"
    positions = []
    for i, objet in enumerate(objets, 1):
        positions.append(len(sortie))
        sortie += ("%d 0 obj\n%s\nendobj\n" % (i, objet)).encode("latin-1")
    table = len(sortie)
    sortie += ("xref\n0 %d\n0000000000 65535 f \n" % (len(objets) + 1)).encode("latin-1")
    for p in positions:
        sortie += ("%010d 00000 n \n" % p).encode("latin-1")
    sortie += ("trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objets) + 1, table)).encode("latin-1")
    return sortie


def main():
    racine = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "Donnees", "Photos")
    dossier = sys.argv[1] if len(sys.argv) > 1 else racine
    for nom, texte in FICHES.items():
        with open(os.path.join(dossier, nom), "wb") as f:
            f.write(pdf(texte))


if __name__ == "__main__":
    main()
