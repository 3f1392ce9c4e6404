/* The whole layout of tessaly.exe, in place of the linker's own script.
   Three sections, so that the headers fit one 512-byte file page: the code,
   followed by the constant data and the import tables, as small programs
   merge them (the loader unprotects the import address table while it
   fills it); the resources alone, read-only (readonly_resources.py clears
   the write flag GNU ld sets on .rsrc), so that the resource directory's
   size is theirs and a resource editor that rewrites the section keeps the
   rest of the program; and the relocations. The program keeps no writable
   statics: a .data or .bss section would cost a section header, and the
   headers a second file page. */
SECTIONS
{
  . = SIZEOF_HEADERS;
  . = ALIGN(__section_alignment__);
  .text __image_base__ + __section_alignment__ :
  {
    *(.text)
    *(SORT(.text$*))
    *(.text.*)
    *(.rdata)
    *(SORT(.rdata$*))
    /* The import tables, in the linker's own order. Outside a section
       named .idata, it finds the import directory (.idata$2 to .idata$4)
       and the import address table (.idata$5 to .idata$6) by these names,
       whose values it takes as the directories' addresses relative to the
       image's start. */
    ".idata$2" = . - __image_base__;
    KEEP (SORT(*)(.idata$2))
    KEEP (SORT(*)(.idata$3))
    LONG (0); LONG (0); LONG (0); LONG (0); LONG (0);
    ".idata$4" = . - __image_base__;
    KEEP (SORT(*)(.idata$4))
    ".idata$5" = . - __image_base__;
    KEEP (SORT(*)(.idata$5))
    ".idata$6" = . - __image_base__;
    KEEP (SORT(*)(.idata$6))
    KEEP (SORT(*)(.idata$7))
  }
  .data BLOCK(__section_alignment__) :
  {
    *(.data)
    *(SORT(.data$*))
  }
  .bss BLOCK(__section_alignment__) :
  {
    *(.bss)
    *(COMMON)
  }
  .rsrc BLOCK(__section_alignment__) :
  {
    KEEP (*(.rsrc))
    KEEP (*(.rsrc$*))
  }
  .reloc BLOCK(__section_alignment__) :
  {
    *(.reloc)
  }
  /* Unwind tables, which nothing here reads (no exceptions, no unwinder),
     the compiler's version notes and the link-time compiler's input. */
  /DISCARD/ :
  {
    *(.eh_frame) *(.eh_frame.*) *(.rdata$zzz)
    *(.drectve) *(.note.GNU-stack) *(.gnu.lto_*)
    *(.debug*) *(.zdebug*) *(.stab) *(.stabstr)
  }
}
